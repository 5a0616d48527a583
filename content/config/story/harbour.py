"""Act one: Tavo learns what is at stake and finds a team."""
from ..text import Text
from .chapter import Chapter

DESCRIPTION = Text("The old harbour pitch is up for sale, and only a team can save it.",
                   "El viejo campo del puerto está en venta y solo un equipo puede salvarlo.")

CHAPTERS = [
    Chapter(
        Text("First Touch", "Primer Toque"),
        Text("Pip has run off with your only ball.", "Pip se ha llevado tu único balón."),
        opening=[
            ("H1", "Sun, sea and the bumpiest pitch in Velkaro. Perfect! Now, where did I leave my ball?",
             "Sol, mar y el campo con más baches de Velkaro. ¡Perfecto! A ver, ¿dónde dejé mi balón?"),
            ("pip", "Finders keepers, Tavo! Beat me and you can have it back.",
             "¡El que lo encuentra se lo queda, Tavo! Gáname y te lo devuelvo."),
            ("oskar", "Go on, lad. I've raked this pitch for thirty years. Show me it was worth it.",
             "Adelante, chaval. Llevo treinta años rastrillando este campo. Demuéstrame que valió la pena."),
        ],
        win=[
            ("pip", "No fair! Your legs are longer! I'm telling Rocco.",
             "¡No vale! ¡Tienes las piernas más largas! Se lo voy a decir a Rocco."),
            ("valen", "Charming. Enjoy it while you can: I am buying this pitch. My yachts need a car park.",
             "Encantador. Disfrutadlo mientras podáis: voy a comprar este campo. Mis yates necesitan aparcamiento."),
            ("H1", "Yachts don't even have wheels!", "¡Si los yates ni siquiera tienen ruedas!"),
        ],
        loss=[
            ("pip", "Ha! I'm going to call it Gerald and take it everywhere.",
             "¡Ja! Lo voy a llamar Gerardo y lo llevaré a todas partes."),
            ("oskar", "Push the ball up the pitch first, lad, and shoot when you're close. Again!",
             "Primero sube el balón, chaval, y chuta cuando estés cerca. ¡Otra vez!"),
        ]),
    Chapter(
        Text("The Old Charter", "El Viejo Fuero"),
        Text("There is one way to save the pitch. Rocco thinks it is hilarious.",
             "Hay una forma de salvar el campo. A Rocco le parece un chiste."),
        opening=[
            ("oskar", "That was Valen Crowne. But the old charter is clear: the ground of the Cup holders can never be sold.",
             "Ese era Valen Crowne. Pero el viejo fuero es claro: el campo del campeón de Copa no se puede vender."),
            ("H1", "Then the Harbour Gulls will win the Velkaro Cup! How many players do we have?",
             "¡Pues las Gaviotas del Puerto ganarán la Copa Velkaro! ¿Cuántos jugadores tenemos?"),
            ("rocco", "Counting you? One. And I'm about to flatten him.", "¿Contándote a ti? Uno. Y estoy a punto de aplastarlo."),
        ],
        win=[
            ("liv", "Eleven mistakes, Tavo. I took notes. But that last shot... that I can work with.",
             "Once errores, Tavo. He tomado notas. Pero ese último tiro... con eso puedo trabajar."),
            ("H1", "Liv! Does that mean you're in?", "¡Liv! ¿Eso quiere decir que te apuntas?"),
            ("liv", "I've already drawn up the training plan. It has tabs.", "Ya he hecho el plan de entrenamiento. Tiene pestañas."),
        ],
        loss=[
            ("rocco", "The Cup! You couldn't win a teacup!", "¡La Copa! ¡Tú no ganas ni una taza!"),
            ("H1", "Laugh while you can. I'm only warming up.", "Ríe mientras puedas. Solo estoy calentando."),
        ]),
    Chapter(
        Text("Two on Two", "Dos contra Dos"),
        Text("Pip and Rocco want revenge. Time to learn to pass.", "Pip y Rocco quieren la revancha. Toca aprender a pasar."),
        opening=[
            ("liv", "Lesson one: there's a thing called passing. You give me the ball, and later it comes back.",
             "Lección uno: existe una cosa llamada pase. Tú me das el balón y luego vuelve."),
            ("H1", "It comes back? Promise?", "¿Vuelve? ¿Me lo prometes?"),
            ("rocco", "Enough chat! Pip, you go low. I'll go... loud.", "¡Basta de charla! Pip, tú ve por abajo. Yo iré... a gritos."),
        ],
        win=[
            ("H1", "It came back! And my boot felt hot, like it was about to catch fire!",
             "¡Ha vuelto! ¡Y la bota me ardía, como si fuera a prenderse!"),
            ("oskar", "That's a power waking up, lad. Train it, and keepers will have nightmares about you.",
             "Es un poder que despierta, chaval. Entrénalo y los porteros tendrán pesadillas contigo."),
        ],
        loss=[
            ("pip", "Two Crabs, two Gulls, and still no win for the Gulls! That's just nature!",
             "¡Dos cangrejos, dos gaviotas, y las gaviotas siguen sin ganar! ¡Es ley de vida!"),
            ("liv", "We each have our best colours. Play to them and we'll be fine.",
             "Cada uno tiene sus mejores colores. Si los aprovechamos, irá bien."),
        ]),
    Chapter(
        Text("Catch of the Day", "La Pesca del Día"),
        Text("Nothing gets past Gus the fishmonger.", "A Gus el pescadero no se le escapa nada."),
        opening=[
            ("liv", "We need a keeper. So far we have a boy asleep in our net.",
             "Necesitamos portero. De momento tenemos a un chico dormido en nuestra red."),
            ("kumo", "Five more minutes...", "Cinco minutitos más..."),
            ("gus", "I catch eels with my bare hands, kids. Your little ball doesn't stand a chance.",
             "Yo cojo anguilas con las manos, chicos. Vuestra pelotita no tiene nada que hacer."),
        ],
        win=[
            ("H1", "Did you see that? He caught Pip's rebound without opening his eyes!",
             "¿Has visto? ¡Ha parado el rebote de Pip sin abrir los ojos!"),
            ("kumo", "I'm Kumo. I thought it was my pillow. Do keepers get to lie down a lot?",
             "Soy Kumo. Creía que era mi almohada. ¿Los porteros se tumban mucho?"),
            ("liv", "Constantly. You're hired.", "Sin parar. Estás fichado."),
        ],
        loss=[
            ("gus", "Not the catch you were after, eh? Come back when you're fresher.",
             "No es la pesca que buscabais, ¿eh? Volved cuando estéis más frescos."),
            ("liv", "A level or two of training would do us good.", "Un par de niveles de entrenamiento nos vendrían bien."),
        ]),
    Chapter(
        Text("Market Day", "Día de Mercado"),
        Text("The Harbour Shield begins, and its winner goes on to the League.",
             "Empieza el Escudo del Puerto, y quien lo gane irá a la Liga."),
        opening=[
            ("oskar", "The road to the Cup starts with the Harbour Shield. Watch out: these two have powers.",
             "El camino a la Copa empieza en el Escudo del Puerto. Ojo: estas dos tienen poderes."),
            ("nura", "Good luck! I brought plasters for everyone. You're going to need them.",
             "¡Suerte! He traído tiritas para todos. Las vais a necesitar."),
            ("mio", "Here's your whistle back, old man. And your watch.", "Toma tu silbato, abuelo. Y tu reloj."),
        ],
        win=[
            ("nura", "What a match! Half the market stopped to watch. Some of them want to join you!",
             "¡Qué partido! Medio mercado se ha parado a mirar. ¡Algunos quieren unirse a vosotros!"),
            ("mio", "Not bad. We'll see you again. You won't see me.", "No está mal. Volveremos a veros. A mí no me veréis."),
        ],
        loss=[
            ("mio", "Looking for this? It's the win. You didn't get it.", "¿Buscas esto? Es la victoria. No te la has llevado."),
            ("kumo", "When they have the ball near me, match blue and pink. Then I can rest.",
             "Cuando tengan el balón cerca de mí, junta azules y rosas. Así descanso."),
        ]),
    Chapter(
        Text("The Wall of the Docks", "El Muro del Muelle"),
        Text("The Crabs have brought their biggest docker.", "Los Cangrejos traen a su estibador más grande."),
        opening=[
            ("bram", "MR CROWNE PROMISED US NEW CRANES IF WE KNOCK YOU OUT!", "¡EL SEÑOR CROWNE NOS PROMETIÓ GRÚAS NUEVAS SI OS ELIMINAMOS!"),
            ("liv", "I've read his plans, Bram. The docks go too. You're standing in the gift shop.",
             "He leído sus planos, Bram. El muelle también desaparece. Estás pisando la tienda de regalos."),
            ("bram", "THAT IS VERY UPSETTING! I WILL THINK ABOUT IT AFTER I SQUASH YOU!",
             "¡ESO ME DISGUSTA MUCHO! ¡LO PENSARÉ DESPUÉS DE APLASTAROS!"),
        ],
        win=[
            ("bram", "I HAVE THOUGHT. I scored my first own goal on this pitch. Nobody is paving it.",
             "YA LO HE PENSADO. En este campo marqué mi primer gol en propia puerta. Nadie lo va a asfaltar."),
            ("H1", "Welcome to the Gulls! Ow. Bram. Ribs. Less hugging.", "¡Bienvenido a las Gaviotas! Ay. Bram. Costillas. Menos abrazo."),
        ],
        loss=[
            ("bram", "SORRY! ARE YOU ALL RIGHT DOWN THERE?", "¡PERDÓN! ¿ESTÁIS BIEN AHÍ ABAJO?"),
            ("liv", "They're weak in midfield. Yellow and green, Tavo. Go round the wall.",
             "Flojean en el medio campo. Amarillas y verdes, Tavo. Rodea el muro."),
        ]),
    Chapter(
        Text("Lights Out", "Apagón"),
        Text("Someone cut the power for the semi-final. Kumo has never felt better.",
             "Alguien ha cortado la luz en la semifinal. Kumo nunca se sintió mejor."),
        opening=[
            ("valen", "Oh dear, I seem to have bought the power company. I suppose you'll have to forfeit.",
             "Vaya, parece que he comprado la compañía eléctrica. Supongo que tendréis que retiraros."),
            ("nura", "We're not winning like that. The lighthouse is on. Let's play by its beam!",
             "Así no queremos ganar. El faro está encendido. ¡Juguemos con su luz!"),
            ("kumo", "Dark, quiet, cosy... Finally, proper conditions.", "Oscuro, tranquilo, acogedor... Por fin, condiciones decentes."),
        ],
        win=[
            ("kumo", "I dreamt I made nine saves.", "He soñado que hacía nueve paradas."),
            ("H1", "Ten! We're in the final!", "¡Diez! ¡Estamos en la final!"),
            ("valen", "Remind me to buy that lighthouse.", "Recordadme que compre ese faro."),
        ],
        loss=[
            ("pip", "I scored! I think! Was that the ball or a crab?", "¡He marcado! ¡Creo! ¿Eso era el balón o un cangrejo?"),
            ("oskar", "Kumo is a far better keeper in the dark. Build the team round him.",
             "A oscuras Kumo es mucho mejor portero. Monta el equipo a su alrededor."),
        ]),
    Chapter(
        Text("The Harbour Shield", "El Escudo del Puerto"),
        Text("The final. Zuri has never lost with a crowd watching.", "La final. Zuri nunca ha perdido con público delante."),
        opening=[
            ("zuri", "So you're the boy who wants the Cup. Cute. Try to keep up, and don't block my good side.",
             "Así que tú eres el que quiere la Copa. Qué mono. Intenta seguirme y no tapes mi lado bueno."),
            ("H1", "Which one is your good side?", "¿Cuál es tu lado bueno?"),
            ("zuri", "Both. That's your problem.", "Los dos. Ese es tu problema."),
        ],
        win=[
            ("zuri", "They're chanting your name. Odd feeling. Are the crowds bigger where you're going?",
             "Corean tu nombre. Qué sensación tan rara. ¿Hay más público allí adonde vais?"),
            ("H1", "Sixty thousand at the Cup final.", "Sesenta mil en la final de Copa."),
            ("zuri", "I'll get my coat. To the mountains, Gulls!", "Voy a por mi abrigo. ¡A la sierra, Gaviotas!"),
        ],
        loss=[
            ("zuri", "Thank you, harbour! I'm here all week!", "¡Gracias, puerto! ¡Estaré aquí toda la semana!"),
            ("oskar", "Save your powers for the turn that counts, lad. Then ask for a rematch.",
             "Guarda los poderes para el turno decisivo, chaval. Y pide la revancha."),
        ]),
]
